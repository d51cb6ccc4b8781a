// SPDX-License-Identifier: GPL-3.0-or-later
#include "OkBench.h"

#include "Compare.h"

#include "windows/main.h"

namespace {

// Times the settings window's OK against a plain save of the data file and the catalogue. Ticking
// the box stays outside the timed call, and the constructor's runs end on false, so the first Ok()
// flips to true, as does the first turn of files_.
double OkSeconds(TformMain& f, bool variant) {
    f.chbShadows->SetChecked(variant);
    return Seconds([&] { f.btnOKClick(); });
}

} // namespace

OkBench::OkBench(const std::function<void(Site&)>& writeCatalogue) {
    site_.WriteShippedData();
    writeCatalogue(site_);
    site_.Open();
    files_.emplace(site_,
                   std::vector<std::function<void()>>{[this] { OkSeconds(site_.Settings(), true); },
                                                      [this] { OkSeconds(site_.Settings(), false); }},
                   std::vector{site_.File("Tarvo.dat")});
    // The floor saves a copy, leaving the site's catalogue alone. It must follow files_, which
    // creates the floor folder.
    const std::string floorCatalogue = site_.File("floor/Tarvo.ini");
    ReplacePlainly({floorCatalogue, ReadPlainly(site_.File("Tarvo.ini")), 0644, false});
    // With no game selected, an index of -1 becomes a huge position and CatalogueSave aborts.
    catalogue_.emplace(floorCatalogue, std::size_t(site_.Settings().cmbGame->ItemIndex()));
}

double OkBench::Ok() {
    return OkSeconds(site_.Settings(), variant_ = !variant_);
}

double OkBench::Floor() {
    return files_->NextSeconds() + catalogue_->Seconds();
}

std::string OkBench::FloorName() const {
    return "the data file read and compared, replaced durably; the catalogue read, split, parsed into " +
           std::to_string(catalogue_->Games()) + " games, composed and joined again, compared";
}
