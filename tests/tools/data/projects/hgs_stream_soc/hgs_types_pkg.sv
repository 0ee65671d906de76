`include "hgs_defs.svh"
// Bus types sized by the build defaults and the width functions.
package hgs_types_pkg;
    import hgs_math_pkg::*;
    localparam int unsigned BusBytes = `HGS_BUS_BYTES;
    localparam int unsigned NumSources = 5;
    typedef logic [8*BusBytes-1:0] data_t;
    typedef logic [BusBytes-1:0] strb_t;
    typedef logic [idx_width(NumSources)-1:0] src_t;
    typedef struct packed {
        data_t data;
        strb_t strb;
        src_t  src;
        logic  last;
    } beat_t;
endpackage
