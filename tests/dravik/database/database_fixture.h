// Test fixture of the netlist database: every case starts and ends with an empty database
// (Libset::Reset), default runtime variables, a recording message printer and a recording
// assertion handler; a case fails when a consistency check fired that it did not expect.
#ifndef HDLX2_TEST_DATABASE_FIXTURE_H
#define HDLX2_TEST_DATABASE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Libset.h"
#include "LineFile.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "dravik/containers/assert_recorder.h"
#include "dravik/util/message_recorder.h"

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RuntimeVariables::Reset();
        Libset::Reset();
        ResetMessagePrinterForTest();
        AssertRecorder::Failed().clear();
    }

    void TearDown() override
    {
        Libset::Reset();
        Netlist::SetPresentDesign(nullptr);
        Netlist::_indexed_expression_depth = 0;
        EXPECT_EQ(expected_asserts, AssertRecorder::Failed()) << "unexpected consistency checks";
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::ResetErrorCount();
        RuntimeVariables::Reset();
    }

    // A distinct source location per line.
    static LineFileWord Loc(unsigned line) { return LineFile::Encode("db_test.v", line); }

    // Ids of the messages recorded so far ("-" for a message without id), in order.
    static std::vector<std::string> Ids()
    {
        std::vector<std::string> ids;
        for (const RecordedMessage &m : RecordedMessages()) ids.push_back(m.id.empty() ? "-" : m.id);
        return ids;
    }
    static void ClearMessages() { RecordedMessages().clear(); }

    std::vector<std::string> expected_asserts;  // conditions a case expects to fire

private:
    AssertRecorder asserts_;
};

#endif
