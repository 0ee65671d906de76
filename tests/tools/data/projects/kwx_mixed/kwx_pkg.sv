package kwx_pkg;
    typedef enum logic [1:0] {IDLE, COUNT, HOLD} state_t;
    typedef struct packed {
        logic [3:0] lo;
        logic [3:0] hi;
    } pair_t;
endpackage
