// RTL elaboration of memories extracted as RAMs: the declaration becomes one RAM net, word
// reads become read ports and word writes in clocked processes clocked write ports. The
// enable of a write port is the condition under which its process reaches the write: a
// hidden one-bit variable of the process, 0 before the write and 1 after it, that the
// branches of the process merge like any other variable (helpers of RTL elaboration only).
#ifndef DRAVIK_VERI_ELAB_RAM_H
#define DRAVIK_VERI_ELAB_RAM_H

class Net;
class Netlist;
class VeriDataFlow;
class VeriExpression;
class VeriIdDef;
class VeriModuleItem;
class VeriTreeNode;
class VeriValue;

namespace elab_ram {
// The unit under elaboration starts and ends: the uses of its items that decide whether a
// memory is a RAM are gathered once for all its memories (outer: the enclosing unit's).
void *StartUnit();
void EndUnit(void *outer);

// A memory the analysis left as a multi-port RAM candidate, of at least
// veri_minimum_ram_size bits and more than one word, becomes a RAM net: 1 when the
// declaration was handled here (*made 1 with the value set, 0 after the error of a RAM
// beyond 2^31 bits), 0 when the memory takes the road of its words' nets.
unsigned ElaborateDecl(Netlist *netlist, VeriIdDef *id, unsigned *made);
// The RAM net of an identifier elaborated as a RAM, else null.
Net *RamNetOf(const VeriIdDef *id);
// A read of one word (name is id[index]) through a new read port; null after an error.
VeriValue *ReadWord(const VeriExpression *name, const VeriIdDef *id, VeriDataFlow *flow);
// A write of one word (value taken) through a new clocked write port; 0 after an error.
unsigned WriteWord(const VeriExpression *name, const VeriIdDef *id, VeriValue *value, VeriDataFlow *flow);
// The read of id[index] in the word read at name (through a new read port).
VeriValue *ReadWordAt(const VeriExpression *name, const VeriExpression *index, const VeriIdDef *id, VeriDataFlow *flow);
// A constant bit or part select of one word, id[index][select]: read of the whole word and
// the part of it; null after an error.
VeriValue *ReadPart(const VeriExpression *name, VeriDataFlow *flow);
// A write of a constant bit or part select of one word (value taken) through a clocked
// write port addressing the part's bits; 0 after an error.
unsigned WritePart(const VeriExpression *name, VeriValue *value, VeriDataFlow *flow);
// Whether name is a select of a RAM's word (id[index][select]).
unsigned IsWordSelect(const VeriExpression *name);
// The refusal of a RAM named whole or through a select other than one word: 1 (with the
// error) when id is a RAM.
unsigned RefuseOtherUse(const VeriTreeNode *at, const VeriIdDef *id);

// Whether id is the hidden variable of a RAM write of the process under elaboration.
unsigned IsWriteCondition(const VeriIdDef *id);

// The write ports of one always construct (numbered as its item): at Finish gives each
// write port of the process its enable, the final value of its hidden variable.
class ProcessWrites {
public:
    ProcessWrites();
    ~ProcessWrites();
    ProcessWrites(const ProcessWrites &) = delete;
    ProcessWrites &operator=(const ProcessWrites &) = delete;
    // Connects the enables and takes the hidden variables out of the root flow.
    void Finish(VeriDataFlow *root);
};

// While an initial construct is elaborated, the RAMs it names hold values of their bits
// (x at the start) that its statements read and write; held, the RAM values to put back
// (null when it names none). Released, each RAM takes its value again; its initial content is
// the construct's final value (given as for any identifier the construct assigns).
void *HoldRamsOfInitial(const class VeriModuleItem *construct);
void ReleaseRamsOfInitial(void *held);

} // namespace elab_ram

#endif
