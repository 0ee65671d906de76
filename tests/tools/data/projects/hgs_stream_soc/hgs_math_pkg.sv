// Constant functions for widths, used in port declarations through the package name.
package hgs_math_pkg;
    // Bits to index n entries; at least one.
    function automatic int unsigned idx_width(input int unsigned n);
        return (n > 32'd1) ? unsigned'($clog2(n)) : 32'd1;
    endfunction

    // Bits to count from zero to n.
    function automatic int unsigned cnt_width(input int unsigned n);
        return idx_width(n + 1);
    endfunction

    function automatic int unsigned ceil_div(input int unsigned a, input int unsigned b);
        return (a + b - 1) / b;
    endfunction

    function automatic bit is_pow2(input int unsigned n);
        return (n != 0) && ((n & (n - 1)) == 0);
    endfunction
endpackage
