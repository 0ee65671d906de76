`include "icx_top.svh"
package icx_pkg;
    typedef logic [`ICX_MSB:0] data_t;
    localparam data_t ICX_LAST = '1;
endpackage
