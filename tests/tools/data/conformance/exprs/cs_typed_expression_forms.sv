// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module k_sized_concat_m; logic [7:0] a; initial a = {4'd1, 4'd2}; endmodule

module k_struct_same_type_m; typedef struct { int a; } s1; s1 x, y; initial x = y; endmodule
