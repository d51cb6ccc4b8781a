// tarvo-dat: shows a configuration data file as JSON and builds one from JSON.
//   tarvo-dat dump FILE
//   tarvo-dat build JSONFILE FILE
#include "DatJson.h"
#include "store/DatFile.h"
#include "store/ReplaceFile.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage = "usage: tarvo-dat dump FILE\n       tarvo-dat build JSONFILE FILE\n";

int Dump(const std::string& path) {
    const auto records = store::ReadRecords(path);
    if (!records) {
        std::cerr << "tarvo-dat: " << path << ": no such file\n";
        return 1;
    }
    std::cout << RecordsToJson(*records).dump(2) << '\n';
    return 0;
}

int Build(const std::string& jsonPath, const std::string& path) {
    std::ifstream in(jsonPath);
    if (!in) {
        std::cerr << "tarvo-dat: cannot read " << jsonPath << '\n';
        return 1;
    }
    const auto json = nlohmann::ordered_json::parse(in);
    std::string bytes;
    for (const auto& record : RecordsFromJson(json))
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    store::ReplaceFile(path, bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "dump" && argc == 3)
            return Dump(argv[2]);
        if (command == "build" && argc == 4)
            return Build(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "tarvo-dat: " << error.what() << '\n';
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
