// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWorkFloor.h"

#include "Compare.h"
#include "WrittenFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Learns which files an action writes by comparing snapshots of the site around each run, then
// times plain reads and replacements of the same bytes in a floor folder. The constructor fills
// variants_ with one list of files per variant; NextSeconds() takes the lists in turn and Name()
// counts over them. Entry i of each list stands for the path written[i], and the renewed flags and
// the counts rest on that shared order.
void LayOut(const std::vector<PlainFile>& files) {
    for (const PlainFile& file : files) {
        fs::create_directories(fs::path(file.path).parent_path());
        ReplacePlainly({file.path, file.bytes, file.mode, false});
    }
}

} // namespace

FileWorkFloor::FileWorkFloor(const Site& site, const std::vector<std::function<void()>>& variants,
                             const std::vector<std::string>& saved) {
    std::vector<std::string> written = saved;
    for (const auto& run : variants) {
        const FileIdentities before = IdentitiesBelow(site.Root());
        run();
        // Settled once, by saved or by the first variant that writes anything, so that a later
        // variant writing fewer files still gets a list of the same length.
        if (written.empty())
            written = WrittenSince(before, IdentitiesBelow(site.Root()));
        variants_.push_back(FloorFiles(site, written));
    }
    // What the action makes anew even where it changes nothing, as a launch makes the log that the game
    // writes its output to: the last variant again writes only those files.
    const FileIdentities before = IdentitiesBelow(site.Root());
    variants.back()();
    const std::vector<std::string> renewed = WrittenSince(before, IdentitiesBelow(site.Root()));
    for (std::vector<PlainFile>& files : variants_)
        for (std::size_t i = 0; i < files.size(); ++i)
            files[i].renewed = std::find(renewed.begin(), renewed.end(), written[i]) != renewed.end();
    // Comes last, so that no snapshot above sees the floor folder. With two variants the first
    // NextSeconds() then takes variant 0 and finds the second one's bytes.
    LayOut(variants_.back());
}

double FileWorkFloor::NextSeconds() {
    const std::vector<PlainFile>& files = variants_[next_++ % variants_.size()];
    return Seconds([&] { MakeHold(files); });
}

std::string FileWorkFloor::Name() const {
    std::size_t differing = 0;
    std::size_t renewed = 0;
    for (std::size_t i = 0; i < variants_.front().size(); ++i) {
        renewed += variants_.front()[i].renewed;
        // With a single variant, front and back are the same list and this stays 0.
        differing += !variants_.front()[i].renewed && variants_.front()[i].bytes != variants_.back()[i].bytes;
    }
    return "the same " + std::to_string(variants_.front().size() - renewed) + " files read and compared, " +
           std::to_string(differing) + " replaced plainly" +
           (renewed > 0 ? ", " + std::to_string(renewed) + " made anew" : "");
}

std::vector<PlainFile> FileWorkFloor::FloorFiles(const Site& site,
                                                 const std::vector<std::string>& written) const {
    std::vector<PlainFile> files;
    for (const std::string& path : written) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0)
            std::abort();
        // A relative path such as "a.dat" has no slash and is replaced durably, "b/a.cfg" is not;
        // this needs Root() to end in a slash.
        const std::string relative = path.substr(site.Root().size());
        files.push_back({site.File("floor/" + relative), ReadPlainly(path), mode_t(status.st_mode & 07777),
                         relative.find('/') == std::string::npos});
    }
    return files;
}
