// Positions seen from inside an included file.
localparam int zp_inc_line = `__LINE__;
localparam string zp_inc_file = `__FILE__;
`define zp_where_inc `__LINE__
localparam int zp_inc_macro_line = `zp_where_inc;
