class pkx_node;
    pkx_nib_t tag;
    pkx_node next;
    function new(pkx_nib_t t);
        tag = t;
    endfunction
endclass
