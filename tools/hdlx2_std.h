// The built-in package std, which the host supplies to the reader.
#pragma once

#include <string>

class VeriLibrary;

// The library that holds package std.
extern const char *const kStdLibrary;

// Whether the library is the one LoadStdPackage fills.
bool IsBuiltInStdLibrary(const VeriLibrary *library);
// Whether the absolute path is the one the package's text is read as.
bool IsBuiltInStdPath(const std::string &path);

// Analyses package std into library "std", once, printing nothing; SystemVerilog units then
// import it implicitly.
void LoadStdPackage();
