package ooo_math_pkg;
    import ooo_types_pkg::*;
    function automatic pix_t scale(pix_t p, int gain);
        logic [PIX_W+3:0] wide;
        wide = p * gain;
        return wide[PIX_W+3:4];
    endfunction
endpackage
