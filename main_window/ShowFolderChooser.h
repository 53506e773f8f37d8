#pragma once

#include <string>

// Opens the folder chooser on the drive of folder (drive C when it names none).
void ShowFolderChooser(const std::string& folder);
