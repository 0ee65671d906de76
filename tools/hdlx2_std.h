// The built-in package std, which the host supplies to the reader.
#pragma once

class VeriLibrary;

// The library that holds package std.
extern const char *const kStdLibrary;

// Whether the library is the one LoadStdPackage fills.
bool IsBuiltInStdLibrary(const VeriLibrary *library);

// Analyses package std into library "std", once, printing nothing; SystemVerilog units then
// import it implicitly.
void LoadStdPackage();
