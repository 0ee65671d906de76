// A fixture for tests of what the parser builds from analysed source: each text is analysed
// as a file of its own in the library "work", and the messages it gave are returned.
#ifndef HDLX2_TESTS_PARSE_FIXTURE_H
#define HDLX2_TESTS_PARSE_FIXTURE_H

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Map.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "expr_helpers.h"
#include "lex_helpers.h"
#include "veri_file.h"

class ParseFixture : public ::testing::Test {
protected:
    // The file names are the stem, a serial number and ".sv".
    explicit ParseFixture(const char *stem) : stem_(stem) {}

    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    // Analyses the text as one file in the mode; the messages it gave.
    std::vector<std::string> Analyse(const std::string &text, unsigned mode)
    {
        MessageCollector collector;
        std::string path = WriteTempFile(stem_ + std::to_string(++files_) + ".sv", text);
        veri_file::Analyze(path.c_str(), mode, "work", 0);
        return collector.Take();
    }

    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    // The compilation unit of the library work; null when there is none.
    static VeriModule *CompilationUnit()
    {
        VeriLibrary *lib = veri_file::GetLibrary("work");
        Map *table = lib ? lib->GetModuleTable() : nullptr;
        if (!table) return nullptr;
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next())
            if (Strings::equal_n(static_cast<const char *>(item->Key()), "$unit", 5)) return static_cast<VeriModule *>(item->Value());
        return nullptr;
    }

    // The whole text of a file.
    static std::string ReadFile(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The messages that contain the text.
    static unsigned Count(const std::vector<std::string> &messages, const std::string &text)
    {
        unsigned n = 0;
        for (const std::string &m : messages) n += m.find(text) != std::string::npos;
        return n;
    }

    static unsigned Errors(const std::vector<std::string> &messages)
    {
        unsigned n = 0;
        // Units refused for the errors they hold are not counted.
        for (const std::string &m : messages) n += m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos;
        return n;
    }

    // Damaged copies of a text, picked by a fixed seed: per round one cut short, one with a
    // token deleted and one with a token doubled (tokens: words, blank runs, characters).
    static std::vector<std::string> DamagedVariants(const std::string &text, unsigned rounds, unsigned seed)
    {
        std::vector<std::string> tokens;
        for (size_t i = 0; i < text.size();) {
            size_t j = i + 1;
            if (isalnum((unsigned char)text[i]) || text[i] == '_')
                while (j < text.size() && (isalnum((unsigned char)text[j]) || text[j] == '_')) j++;
            else if (isspace((unsigned char)text[i]))
                while (j < text.size() && isspace((unsigned char)text[j])) j++;
            tokens.push_back(text.substr(i, j - i));
            i = j;
        }
        std::vector<std::string> variants;
        if (text.empty()) return variants;
        std::mt19937 random(seed);
        for (unsigned round = 0; round < rounds; round++) {
            variants.push_back(text.substr(0, random() % text.size()));
            for (unsigned doubled = 0; doubled < 2; doubled++) {
                const size_t at = random() % tokens.size();
                std::string damaged;
                for (size_t i = 0; i < tokens.size(); i++)
                    if (i != at) damaged += tokens[i];
                    else if (doubled) damaged += tokens[i] + tokens[i];
                variants.push_back(damaged);
            }
        }
        return variants;
    }

    // The messages one a line, for failure output.
    static std::string Join(const std::vector<std::string> &messages) { return expr_test::Join(messages); }

private:
    std::string stem_;
    unsigned files_ = 0;
};

#endif
