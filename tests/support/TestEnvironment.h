// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The test's own environment, which the programs it starts inherit: read and changed where both the
// program's code and the started programs see it, on every system.
void SetVariable(const std::string& name, const std::string& value);
void RemoveVariable(const std::string& name);
std::optional<std::string> VariableValue(const std::string& name);

// A variable set while the object lives; then it has the value it had before again, or none.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};
