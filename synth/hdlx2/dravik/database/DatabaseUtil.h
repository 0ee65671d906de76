// Small helpers shared by the database sources.
#ifndef DRAVIK_DATABASE_UTIL_H
#define DRAVIK_DATABASE_UTIL_H

// A new kernel string made from a printf format (caller frees with Strings::free).
char *DbFormat(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A naming format from a setting holds exactly the conversions given (as "sd"), in order,
// and nothing else but "%%": only such a format may be handed to DbFormat.
unsigned DbFormatTakes(const char *format, const char *conversions);

class Array;
class Array;
class Instance;
class Net;
class Port;

// ---- Shared by the cell simplifications (Primitives_Optimize.cpp) ----
// Replaces an output by another net: the instance is deleted (when given), o joins n and the
// ring is resolved. With check, n must be mergeable with o first (else nothing, 0).
// Returns 1 when done.
unsigned JoinOutput(Instance *inst, Net *o, Net *n, unsigned check);
// Resolves the rings of nets that several joins linked, each ring once (entries of a ring
// resolved earlier are skipped, so no deleted net is touched).
void ResolveRings(Array *nets);
// The one-character initial values of two nets agree (both absent counts as agreeing).
unsigned SameInitialValue(const Net *a, const Net *b);
// One output port of two equal instances: inst2 lets go of out2, which joins out1 (or
// inst1 takes it over when out1 is open); inst1 takes inst2's location for a user net.
void MoveMergedOutput(Instance *inst1, Instance *inst2, Port *port, Net *out1, Net *out2);
// The end of a merge: inst1 keeps a location and inst2's attributes, inst2 is deleted.
void FinishMerge(Instance *inst1, Instance *inst2);
// The register message of an instance that goes away with its user output net q.
void ReportOptimizedRegister(const Instance *inst, const Net *q, const char *reason);

// The runtime variables the cell simplifications read for every instance. A pass of
// Netlist::OptimizeInstances reads them once (OptimizeSettingsScope); outside a pass each
// question reads the variable.
enum OptimizeSetting : unsigned {
    OPT_PRESERVE_X,
    OPT_REGISTER_DRIVEN_BY_CONSTANT,
    OPT_MERGE_CASCADED_MUXES,
    OPT_WIDE_OPERATORS,
    OPT_INFO_ON_OPTIMIZED_SEQUENTIAL,
    OPT_PRESERVE_USER_NETS,
    OPT_SETTING_COUNT
};
unsigned GetOptimizeSetting(OptimizeSetting which);
class OptimizeSettingsScope {
public:
    OptimizeSettingsScope();
    ~OptimizeSettingsScope();
    OptimizeSettingsScope(const OptimizeSettingsScope &) = delete;
    OptimizeSettingsScope &operator=(const OptimizeSettingsScope &) = delete;

private:
    unsigned _values[OPT_SETTING_COUNT];
    const OptimizeSettingsScope *_outer;
    friend unsigned GetOptimizeSetting(OptimizeSetting which);
};

// The bit characters of a RAM's initial value (Net_Ram.cpp): after "'b" or "'sb", or after
// a double quote (the rest of the value then keeps only bit characters, quoted set); null
// when the value has neither.
char *RamInitialBitText(char *value, unsigned *quoted);

// Takes the RAM port instances off the RAM net and connects them again in the listed order,
// so that the net's references follow it (Net_Ram.cpp).
void ReconnectRamPorts(Net *ram, const Array *ports);

class Map;
// Takes an instance's entry out of the key map of the common-subexpression pass (nothing when
// the map holds none for it).
void ForgetCseKey(Instance *inst, Map *keys);
// The number of entries that common-subexpression visits have put into a key map beside an
// entry of the same key (a merge refused, or another view) since the last call.
unsigned TakeCseKeyCollisions();
// Whether a common-subexpression visit since the last call may have left logic that no root
// reaches: a merge of an instance that read a net its partner does not, or a refused merge
// (it may have moved some outputs first). A merge of an instance whose read nets its partner
// reads too hands the partner every path to a root the instance was on.
unsigned TakeCseStrandingMerges();

// ---- Shared by the drive-condition steps of the cells (Primitives_DriveCondition.cpp) ----
void RewireInput(Instance *inst, Port *port, Net *net);
// The driven net's condition (replacing) and replacement (when there is one, not replacing).
void RecordDriveResult(Net *driven, Net *condition, Net *result, Map *condition_map, Map *data_map);
// The buffer step on one input port; the multiplexer step on two data ports and a select.
Net *BufferDriveStep(Instance *inst, Port *input_port, Net *driven_net, Net **condition, unsigned copy,
                     Map *condition_map, Map *data_map, Map *one_use_map);
Net *MuxDriveStep(Instance *inst, Port *p0, Port *p1, Port *select_port, Net *driven_net, Net **condition,
                  unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map);
// The ports of one register bit for the register step; held: the net the data holds while the
// feedback path is selected (null: the driven net).
struct RegisterDrivePorts {
    Port *d;
    Port *async_val;
    Port *async_cond;
    Port *clock;
    unsigned flip_flop;
    Net *held;
};
class Set;
// The register step: the feedback through a flip-flop's data is cut, and in Z mode the
// condition that the value is not Z becomes a register of its own (the drive condition).
Net *RegisterDriveStep(Instance *inst, const RegisterDrivePorts &ports, Net *driven_net, Net *target,
                       Net **condition, unsigned z_mode, unsigned stop_at_user, Set *no_z);

#endif
