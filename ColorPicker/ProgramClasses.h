#pragma once

namespace huebox {
// Registers every class the program's window descriptions name. Safe to call again.
void RegisterProgramClasses();
} // namespace huebox
