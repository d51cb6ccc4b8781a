// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"
#include "windows/Shared.h"

#include <memory>
#include <string>
#include <vector>

class TdlgStart;
class TformMain;

// A program folder as a user has it, in a fresh temporary folder removed at the end: a data file, a
// catalogue whose games have real folders with the test program as each modification's program.
class Site {
public:
    Site();
    ~Site();
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    // The folder as the program's directory values hold it, ending in the separator.
    const std::string& Root() const { return root_; }
    std::string File(const std::string& name) const { return root_ + name; }

    void WriteShippedData();
    void WriteRecords(int count);
    // The shipped catalogue with its games in folders of their own.
    void WriteShippedCatalogue();
    void WriteGeneratedCatalogue(int games, int modifications);

    // Creates both windows as the program entry does, with the folder as the current directory.
    void Open();
    TdlgStart& Start() const { return *start_; }
    TformMain& Settings() const;

private:
    // The game folder of position g, with its scripts folder and the programs its commands name.
    std::string GameFolder(int g, const std::vector<std::string>& commands) const;
    void WriteCatalogue(const std::vector<std::string>& lines);

    std::string root_;
    SharedValues shared_;
    std::unique_ptr<TdlgStart> start_;
};

// Dialogs that no figure may meet: a message means the site is not what the figure needs.
class NoDialogs : public tk::Dialogs {
public:
    NoDialogs();
    ~NoDialogs() override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    std::optional<std::string> OpenFile(const tk::OpenFileRequest& request) override;
    void ShowHelp(const std::string& helpFile, const tk::HelpTopic& topic) override;
};
