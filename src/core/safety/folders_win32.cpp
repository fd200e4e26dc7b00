#include "safety/folders.h"

#include "platform/win32text.h"

#include <windows.h>

namespace tovanel::safety {

namespace {

// An environment variable in UTF-8; "" when unset.
std::string environment(const wchar_t* name) {
    const DWORD n = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0)
        return {};
    std::wstring value(n, L'\0');
    const DWORD got = ::GetEnvironmentVariableW(name, value.data(), n);
    value.resize(got < n ? got : 0);
    return platform::narrow(value);
}

// The override when set (the tests point it elsewhere), otherwise the leaf
// under the user's local application data.
std::string folderFrom(const wchar_t* override, const char* leaf) {
    if (std::string set = environment(override); !set.empty())
        return set;
    const std::string local = environment(L"LOCALAPPDATA");
    return local.empty() ? std::string() : local + "\\tovanel\\" + leaf;
}

} // namespace

const std::string_view kNoFolderReason = "neither TOVANEL_DATA / TOVANEL_STATE nor LOCALAPPDATA names one";
const std::string_view kNoBackupFolderReason = "neither TOVANEL_DATA nor LOCALAPPDATA is set";

std::string defaultBackupFolder() {
    return folderFrom(L"TOVANEL_DATA", "backups");
}

std::string defaultRecoveryFolder() {
    return folderFrom(L"TOVANEL_STATE", "recovery");
}

bool isDriveName(std::string_view part) {
    return part.size() == 2 && part[1] == ':';
}

} // namespace tovanel::safety
