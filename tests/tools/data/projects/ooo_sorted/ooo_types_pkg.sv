// Listed last, needed by every other file.
package ooo_types_pkg;
    localparam int PIX_W = 10;
    typedef logic [PIX_W-1:0] pix_t;
    typedef struct packed {
        logic [15:0] count;
        pix_t        peak;
    } stats_t;
endpackage
