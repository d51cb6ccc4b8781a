// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWorkFloor.h"

#include "Compare.h"
#include "WrittenFiles.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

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
        if (written.empty())
            written = WrittenSince(before, IdentitiesBelow(site.Root()));
        variants_.push_back(FloorFiles(site, written));
    }
    LayOut(variants_.back());
}

double FileWorkFloor::NextSeconds() {
    const std::vector<PlainFile>& files = variants_[next_++ % variants_.size()];
    return Seconds([&] { MakeHold(files); });
}

std::string FileWorkFloor::Name() const {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < variants_.front().size(); ++i)
        differing += variants_.front()[i].bytes != variants_.back()[i].bytes;
    return "the same " + std::to_string(variants_.front().size()) + " files read and compared, " +
           std::to_string(differing) + " replaced plainly";
}

std::vector<PlainFile> FileWorkFloor::FloorFiles(const Site& site,
                                                 const std::vector<std::string>& written) const {
    std::vector<PlainFile> files;
    for (const std::string& path : written) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0)
            std::abort();
        const std::string relative = path.substr(site.Root().size());
        files.push_back({site.File("floor/" + relative), ReadPlainly(path), mode_t(status.st_mode & 07777),
                         relative.find('/') == std::string::npos});
    }
    return files;
}
