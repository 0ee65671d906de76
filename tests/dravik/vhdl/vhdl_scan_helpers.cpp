/*
 * Lets tests hand texts to the VHDL reader, which takes paths: WriteScanFile stores the text, and
 * Scan and AnalyzeText pass the path on. Scan empties the message recorder, has the scanner call
 * Collect for each token, then copies the recorded messages into its result. AnalyzeText does not
 * empty the recorder itself, so a test that counts messages resets it first. FindingLines reads
 * the recorder as it stands at the call.
 */
#include "vhdl_scan_helpers.h"

#include <cstdio>
#include <pthread.h>
#include <fstream>

#include <gtest/gtest.h>

#include "LineFile.h"
#include "Strings.h"
#include "test_tmpdir.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"

std::string WriteScanFile(const std::string &name, const std::string &text)
{
    const std::string path = hdlx2_test::ProcessTempDir() + "/" + name;
    // The stream is a temporary that ends with this statement, so the file is written and closed
    // before its path is returned. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

namespace {

void Collect(void *context, int code, VhdlTokenValue *value, const VhdlTokenLocation &at)
{
    std::string text;
    if (code == 380) {
        text = std::to_string((unsigned long long)value->ival);
    } else if (code == 381) {
        char real[64];
        // Seventeen significant digits tell any two different doubles apart.
        snprintf(real, sizeof real, "%.17g", value->dval);
        text = real;
    } else if (vhdl_lex::HasStringValue(code)) {
        text = value->str;
        // The callback owns a string value, so it is freed once copied.
        Strings::free(value->str);
    }
    ((ScanResult *)context)->tokens.push_back({code, text, at.first_line, at.first_column, at.last_line, at.last_column});
}

} // namespace

ScanResult Scan(const std::string &text, int dialect, const char *library)
{
    static unsigned count = 0;
    const std::string path = WriteScanFile("scan" + std::to_string(count++) + ".vhd", text);
    ResetMessagePrinterForTest();
    ScanResult result;
    result.ok = vhdl_file::ScanTokens(path.c_str(), library, dialect, Collect, &result);
    result.messages = RecordedMessages();
    // The tokens and messages are already copied, so the file is no longer needed.
    std::remove(path.c_str());
    return result;
}

std::string Codes(const ScanResult &result)
{
    std::string text;
    for (const ScannedToken &t : result.tokens) {
        if (!text.empty()) text += ' ';
        text += std::to_string(t.code);
        if (!t.value.empty()) text += ":" + t.value;
    }
    return text;
}

std::string FindingLines()
{
    std::string lines;
    for (const RecordedMessage &m : RecordedMessages())
        if (m.type == MESSAGE_WARNING || m.type == MESSAGE_ERROR)
            lines += std::to_string(LineFile::LineNumber(m.location)) + " " + m.id + "\n";
    return lines;
}

std::string MessageLines(const std::vector<RecordedMessage> &messages)
{
    std::string text;
    for (const RecordedMessage &m : messages) text += m.id + " " + m.text + "\n";
    return text;
}

unsigned AnalyzeText(const std::string &name, const std::string &text, int dialect, const char *library)
{
    const std::string path = WriteScanFile(name, text);
    return vhdl_file::Analyze(path.c_str(), library, dialect);
}

void OnStackOf(size_t bytes, const std::function<void()> &work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void *argument) -> void * {
                      (*(const std::function<void()> *)argument)();
                      return nullptr;
                  },
                  (void *)&work),
              0);
    // The thread holds only a pointer to the caller's work, so it must end before this function
    // returns.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}
