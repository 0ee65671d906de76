// Text helpers of tests: a whole file read into a string, a text cut into its lines.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hdlx2_test {

// The bytes of the file ("" when it cannot be read).
inline std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the text, without their line ends; no empty line after a final line end.
inline std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace hdlx2_test
