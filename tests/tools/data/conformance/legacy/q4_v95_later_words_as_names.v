// mode: v95
// Words that Verilog 2001 and 2005 reserve used as names in Verilog 95: the generate,
// configuration, signing, lifetime and pulse-style words as nets, registers, parameters,
// instances, tasks, functions and named blocks.
module q4_v95w_leaf (generate, genvar, signed);
  input generate, genvar;
  output signed;
  assign signed = generate & genvar;
endmodule
module q4_v95w_top;
  parameter localparam = 1, unsigned = 2;
  wire generate, genvar, signed, config, design;
  wire [1:0] cell, instance, liblist;
  reg use, library, incdir, automatic, uwire;
  reg [3:0] endgenerate, endconfig;
  integer pulsestyle_onevent, showcancelled, noshowcancelled;
  q4_v95w_leaf include (generate, genvar, signed);
  q4_v95w_leaf pulsestyle_ondetect (.generate(config), .genvar(design), .signed());
  function automatic_f;
    input use;
    automatic_f = !use;
  endfunction
  task library_t;
    output incdir;
    incdir = 1'b0;
  endtask
  always @(generate or genvar) begin : design_blk
    use = automatic_f(generate);
    library_t(library);
    endgenerate = localparam + unsigned;
  end
endmodule
