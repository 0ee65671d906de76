// Generate expansion under static elaboration: the object that carries one expansion of a
// generate construct (loops unrolled, one branch of every conditional and case kept, the
// items below copied with new names for their declarations) and the helpers the instance
// and gate array breaking shares with it.
#ifndef DRAVIK_VERI_GEN_ELAB_STAT_H
#define DRAVIK_VERI_GEN_ELAB_STAT_H

#include <cstdint>

#include "Array.h"
#include "Map.h"

class Array;
class Set;
class VeriBaseValue;
class VeriConstEvalFrame;
class VeriConstraint;
class VeriExpression;
class VeriIdDef;
class VeriLibrary;
class VeriMapForCopy;
class VeriModuleItem;
class VeriPseudoTreeNode;
class VeriScope;
class VeriTreeNode;

class VeriAmsRangeConstraint;
class VeriTypeInfo;

// The checks of static elaboration that belong to no expansion.
class VeriGenElab_Stat {
public:
    VeriGenElab_Stat() = delete;
    // 1 when the value of the parameter lies in the range (or cannot be tested), 0 when it
    // violates it; a string parameter whose range is no pattern of values is warned about
    // and accepted.
    static unsigned CheckParameterValueRange(const VeriAmsRangeConstraint *range, const VeriIdDef *param,
                                             const VeriExpression *value, const VeriTypeInfo *type);
    // Declares in the scope a net of the width (named tmp, or tmp0, tmp1 ... when taken)
    // whose initial value is the expression (taken over) and appends its declaration to
    // decls; 0 without expression or scope.
    static unsigned CreateTemporaryNet(VeriScope *scope, unsigned width, unsigned is_signed, VeriExpression *expr,
                                       VeriIdDef **id, Array *decls);
};

class VeriGenerateElaborator {
public:
    VeriGenerateElaborator(VeriModuleItem *generate_item, VeriScope *module_scope, VeriPseudoTreeNode *node,
                           void *unit_map, void *context);
    ~VeriGenerateElaborator();
    VeriGenerateElaborator(const VeriGenerateElaborator &) = delete;
    VeriGenerateElaborator &operator=(const VeriGenerateElaborator &) = delete;

    // Expands the items (the construct itself, or a region's items) of the generate item in
    // the containing unit or block and installs what they produce in its place; 1 when the
    // expansion went through without a counted error. A null generate item gives 1.
    static unsigned Expand(Array *items, VeriModuleItem *generate_item, VeriModuleItem *container,
                           VeriLibrary *library, Array *nodes, void *unit_map, void *context, Set *pending_defparams);

    // The constant value of an expression of the construct in this expansion's frame, owned
    // by the caller, or null. Size 0: self-determined; negative: signed.
    VeriBaseValue *StaticEvaluate(const VeriExpression *expr, int size, VeriConstraint *type, VeriScope *scope);

    // Copies one block's items: declarations of the source scope first, with path names,
    // then the plain items, then (in item order) the nested generate constructs.
    void ElaborateBlockFlat(VeriIdDef *block_id, Array *items, VeriScope *source_scope, unsigned copy,
                            VeriScope *context_scope, VeriIdDef *genvar, int64_t genvar_value);
    // Scoped mode: the block becomes a new generate block with its own scope and block id.
    void ElaborateBlockScoped(VeriIdDef *block_id, Array *items, VeriScope *source_scope, unsigned copy,
                              VeriScope *context_scope, const char *index_text, const VeriTreeNode *construct,
                              const VeriIdDef *genvar = nullptr, int64_t genvar_value = 0);
    // Under veri_define_localparam_for_forgen_elab: a localparam of a loop iteration's block
    // holding the genvar's value, named like the genvar (scoped mode) or by its path (flat
    // mode, g[2].i), so that a name from outside reaches it.
    void DefineGenvarLocalparam(const VeriIdDef *genvar, int64_t value, const VeriTreeNode *loop, unsigned plain_name);
    // Otherwise the loop's index parameter is copied into the iteration the same way, when the
    // unit reads it by an iteration's path; 0 after a name clash (reported).
    unsigned CopyLoopIndexParam(const VeriIdDef *id, VeriScope *target);
    // 1 when a name of the unit reads suffix through an element of label (label[k].suffix).
    unsigned IsReadThroughLoop(const char *label, const char *suffix);
    // The index parameter the loop being unrolled copies into its iterations (null: none);
    // answers the one before.
    const VeriIdDef *SetCopiedIndexParam(const VeriIdDef *param)
    {
        const VeriIdDef *before = _copied_index_param;
        _copied_index_param = param;
        return before;
    }
    unsigned CopyDeclarations(VeriScope *source, VeriScope *target);
    unsigned CopyDeclarationDetails(VeriScope *source);
    // Registers a produced item (or, while a block's plain items are copied, only the pair
    // of source and copy).
    void AddCreatedItem(VeriModuleItem *item, unsigned copy, VeriModuleItem *source);
    // The enclosing block names joined by the separator ("." by default), then the name; a
    // new string, or null with neither path nor name.
    char *CreatePathName(const char *name, const char *separator) const;
    void PushNamedPath(char *text);
    void PopNamedPath();
    // Names made in the unit so far, and the record of a loop iteration that made none (an
    // empty copy stays known from an iteration that never ran when a name reaches into it).
    unsigned MadeCount() const { return _new_ids ? _new_ids->Size() : 0; }
    void NoteEmptyIteration(unsigned made_before);
    // Whether expansion recorded the iteration named by parts[from..to] ("g[0]", "o[1].h[0]") as
    // run in the unit without making a name.
    static unsigned RanEmpty(const VeriModuleItem *unit, const Array *parts, unsigned from, unsigned to);
    // Flat mode: the path name ("g[0].h") that a label written inside the block being copied
    // stands for, looked for from the innermost enclosing block outwards; a new string, or
    // null when no expanded block of that label lies on the way.
    char *LabelPath(const char *label) const;
    // Counts one copied block against the copy budget of one unit's elaboration; 0 (reported
    // at the node) once it is spent.
    static unsigned CountCopy(const VeriTreeNode *at);
    // Starts the budget of one unit's elaboration.
    static void StartCopyBudget();
    // Forgets the names collected from the analysed units (at the end of a run).
    static void ForgetDesignLoopReads();
    // The budget: a hundred times veri_loop_limit, 0 for none.
    static uint64_t CopyBudget();

    VeriConstEvalFrame *GetFrame() const { return _frame; }
    VeriMapForCopy *GetCopyMap() const { return _copy_map; }
    unsigned IsAlternative() const { return _alternative; }
    VeriScope *GetModuleScope() const { return _module_scope; }
    // The value of a loop genvar during its iteration; 1 when there is one.
    unsigned GetGenvarValue(const VeriIdDef *id, int64_t *value) const;
    // 1 for a declaration copy this expansion made.
    unsigned IsProducedId(const VeriIdDef *id) const;
    void SetGenvarValue(const VeriIdDef *id, int64_t value);
    void RemoveGenvarValue(const VeriIdDef *id);
    // Set when a loop stopped at the copy budget: every enclosing loop stops too.
    unsigned IsStopped() const { return _stopped; }
    void Stop() { _stopped = 1; }

private:
    // The items produced, in order, for the containing unit.
    Array *TakeResult();
    // Frees every produced item and identifier (nothing is installed).
    void DiscardResult();
    // A block's own copy map, seeded with the declaration copies of the enclosing blocks;
    // answers the enclosing map, which PopBlockMap puts back (with the pairs above the mark
    // dropped).
    VeriMapForCopy *PushBlockMap();
    void PopBlockMap(VeriMapForCopy *saved, unsigned pairs_mark);
    // The two passes over a block's items: plain items copied (source -> copy recorded), the
    // declarations' details, then in item order nested constructs expanded and copies
    // registered.
    void CopyBlockItems(Array *items, unsigned copy, VeriScope *context_scope, VeriScope *source_scope);
    // Runs the genvar replacement and the re-pointing over the items produced for a block.
    void FinishBlockItems(Array *items);

    VeriModuleItem *_generate_item;
    VeriScope *_module_scope;
    Map _created_items;              // flat mode: produced item -> copy flag, in order
    Array *_block_items;             // items produced for the block being copied
    Map *_values;                    // loop genvar -> iteration value (stored as intptr)
    Array *_named_path;              // names of the enclosing expanded blocks, outermost first
    Set *_label_paths;               // enclosing path + "." + label of every expanded block (owned)
    VeriConstEvalFrame *_frame;
    VeriMapForCopy *_copy_map;       // copy map of the block being copied
    Array _decl_pairs;               // source -> copy of the declarations of the enclosing blocks
    Map *_new_ids;                   // name -> identifier to declare in the module scope at the end
    void *_elab_context;
    void *_elab_unit_map;
    VeriPseudoTreeNode *_pseudo_node;
    unsigned _alternative;
    Map *_non_gen_item_copies;       // while one block is copied: source item -> copy
    Map *_scope_items;               // scoped mode: items produced in the scope being built
    VeriScope *_current_scope;
    unsigned _stopped;
    VeriModuleItem *_container;      // the unit the items are produced for
    const VeriIdDef *_copied_index_param;

    static uint64_t _copies;         // copies made in this unit's elaboration
    // "label suffix" of every label[k].suffix of _loop_reads_of (owned texts), collected at its
    // first expansion of a loop and kept for the others of the unit's elaboration: copies only
    // repeat names the unit holds already.
    static const VeriModuleItem *_loop_reads_of;
    static Set *_loop_reads;
    static void ForgetLoopReads();
    // The same texts of every analysed unit, collected at the first loop that its own unit's
    // names do not read and kept for the run (copies only repeat names the units hold).
    static Set *_design_loop_reads;
};

#endif
