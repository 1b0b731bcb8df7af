#pragma once
// The per-user data folder: where it is, and making sure it exists. The start-up finds it once and
// hands it on (ProgramFolders.h).

#include <string>

namespace huebox {

// The current path of a special folder of the user. Raises Exception("Could not determine folder
// path") when the folder cannot be found (also when it does not exist and `create` is false).
std::string GetSpecialFolderPath(int folder, bool create);

// Creates `path` with every missing parent, outermost first. Raises Exception("Unable to create
// directory") for an empty path; otherwise never reports failure.
void ForceFolder(const std::string& path);

} // namespace huebox
