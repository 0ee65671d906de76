// Not needed by the design, and not valid: only the modules the design names are read.
module pqx_unused (input logic a;
