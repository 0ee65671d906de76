// Root-level names every later file of the compilation unit sees.
typedef logic [3:0] pkx_nib_t;
localparam int PKX_LANES = 2;
