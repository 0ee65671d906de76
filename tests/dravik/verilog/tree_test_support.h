// Shared pieces of the parse-tree base tests: a known kernel state per test and a
// declaring item that records what identifiers tell it.
#ifndef HDLX2_TEST_TREE_TEST_SUPPORT_H
#define HDLX2_TEST_TREE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "LineFile.h"
#include "VeriModuleItem.h"
#include "VeriTreeNode.h"
#include "dravik/util/message_recorder.h"

// Messages, analysis mode and the global node maps in a known state.
class TreeBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMessagePrinterForTest();
        LineFile::ResetAll();
        VeriNode::SetAnalysisMode(1);
    }
    void TearDown() override
    {
        VeriNode::SetAnalysisMode(1);
        VeriNode::_present_scope = nullptr;
        VeriTreeNode::ClearAttributeMap();
        VeriTreeNode::ClearCommentMap();
        VeriNode::ResetImportUseCounts();
        MessagePrinter::SetMessageCallback(nullptr);
    }

    static std::vector<std::string> Ids()
    {
        std::vector<std::string> ids;
        for (const RecordedMessage &m : RecordedMessages()) ids.push_back(m.id);
        return ids;
    }

    // The recorded messages as id and text.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const RecordedMessage &m : RecordedMessages()) texts.push_back(m.id + " " + m.text);
        return texts;
    }
};

// A declaring item (task, block, class ...) that knows its identifier and scope.
class TestItem : public VeriModuleItem {
public:
    explicit TestItem(VeriIdDef *id = nullptr, VeriScope *scope = nullptr) : _id(id), _scope(scope) {}
    ~TestItem() override { delete ids; }
    unsigned GetClassId() const override { return 0; }
    Array *GetIds() const override { return ids; }
    VeriIdDef *GetId() const override { return _id; }
    VeriScope *LocalScope() const override { return _scope; }
    void ResetId() override { _id = nullptr; }
    void SetId(VeriIdDef *id) override { _id = id; }
    unsigned IsClass() const override { return is_class; }
    Array *GetInterfaceClasses() const override { return interface_classes; }
    VeriTreeNode *GetBaseClassName() const override { return base_class; }
    const char *GetRecordedClassName() const override { return recorded_name; }

    unsigned is_class = 0;
    Array *ids = nullptr;                 // the declared identifiers: the Array is owned
    Array *interface_classes = nullptr;   // not owned
    VeriTreeNode *base_class = nullptr;   // not owned
    const char *recorded_name = nullptr;

private:
    VeriIdDef *_id;
    VeriScope *_scope;
};

#endif
