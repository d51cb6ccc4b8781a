// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <cstdlib>
#include <utility>
#ifdef _WIN32
#include <vector>
#include <windows.h>
#endif

#ifdef _WIN32
// The C runtime's copy of the environment is what getenv reads; _putenv_s changes it and the system's, which
// started programs inherit and the launch sets. The runtime's copy holds no empty value: the system's does.
void SetVariable(const std::string& name, const std::string& value) {
    _putenv_s(name.c_str(), value.c_str());
    if (value.empty())
        SetEnvironmentVariableA(name.c_str(), "");
}

void RemoveVariable(const std::string& name) {
    _putenv_s(name.c_str(), "");
}

std::optional<std::string> VariableValue(const std::string& name) {
    const DWORD size = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    if (size == 0)
        return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>("");
    std::vector<char> value(size);
    return std::string(value.data(), GetEnvironmentVariableA(name.c_str(), value.data(), size));
}
#else
void SetVariable(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}

void RemoveVariable(const std::string& name) {
    unsetenv(name.c_str());
}

std::optional<std::string> VariableValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}
#endif

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : name_(std::move(name)), previous_(VariableValue(name_)) {
    SetVariable(name_, value);
}

ScopedVariable::~ScopedVariable() {
    if (previous_)
        SetVariable(name_, *previous_);
    else
        RemoveVariable(name_);
}
