// The built-in package std, which the host supplies to the reader.
#pragma once

#include <string>

class VeriLibrary;
class dravik_stream;

// The library that holds package std.
extern const char *const kStdLibrary;

// A stream that serves the text to a reader (the built-in packages' texts).
dravik_stream *NewTextStream(std::string text);

// Whether the library is the one LoadStdPackage fills.
bool IsBuiltInStdLibrary(const VeriLibrary *library);
// Whether the absolute path is the one the package's text is read as.
bool IsBuiltInStdPath(const std::string &path);

// Analyses package std into library "std", once, printing nothing; SystemVerilog units then
// import it implicitly.
void LoadStdPackage();
