#pragma once
// Start-up: the per-user data folder and the program entry.

#include <string>

namespace huebox {

// The user's documents folder followed by "/lkw/Huebox/"; set once before any window exists.
extern std::string DataFolder;

// The current path of a special folder of the user. Raises Exception("Could not determine folder
// path") when the folder cannot be found (also when it does not exist and `create` is false).
std::string GetSpecialFolderPath(int folder, bool create);

// Creates `path` with every missing parent, outermost first. Raises Exception("Unable to create
// directory") for an empty path; otherwise never reports failure.
void ForceFolder(const std::string& path);

// The whole program: returns the exit code (0 after a normal end, 1 after a start-up failure).
int RunHuebox(int argc, char** argv);

} // namespace huebox
