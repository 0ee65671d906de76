// The roots of the VHDL class tree: VhdlNode, and VhdlTreeNode with its source location and
// the node-level message emitters, whose kernel message id ("VHDL-1261") is found from the
// format text in the VHDL message catalogue (VhdlMessages.def).
#ifndef DRAVIK_VHDL_TREE_NODE_H
#define DRAVIK_VHDL_TREE_NODE_H

#include "LineFile.h"
#include "Message.h"

class VhdlNode {
public:
    VhdlNode() {}
    VhdlNode(const VhdlNode &) = delete;
    VhdlNode &operator=(const VhdlNode &) = delete;
    virtual ~VhdlNode() {}
};

class VhdlTreeNode : public VhdlNode {
public:
    // A message that belongs to no source position goes out through a node of location 0.
    explicit VhdlTreeNode(LineFileWord location = 0) : _linefile(location) {}
    ~VhdlTreeNode() override {}

    LineFileWord Linefile() const { return _linefile; }
    void SetLinefile(LineFileWord location) { _linefile = location; }

    // ---- Messages at the node's location ----
    MessageType Error(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Warning(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Info(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Comment(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    // The catalogue id of a format ("VHDL-1261"); null for null and for other texts.
    static const char *GetMessageId(const char *format);

protected:
    LineFileWord _linefile;
};

#endif
