package ooo_cfg_pkg;
    import ooo_types_pkg::pix_t;
    localparam int   DEFAULT_GAIN = 20;
    localparam pix_t PIX_CEIL = 10'd1000;
endpackage
