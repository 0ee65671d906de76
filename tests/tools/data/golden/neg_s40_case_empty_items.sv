// hdlx2: -m sv2017 --var-usage --print -
// A case item list that ends in a comma, or holds a doubled one, keeps an empty element and
// is warned about; every kind of case item list is analysed on (resolution, type checks,
// variable usage) without a false error.
module clean(input logic [1:0] s, output logic y);
  always_comb case (s) 0, 1: y = 1; default: y = 0; endcase
endmodule
module trailing(input logic [1:0] s, output logic y);
  always_comb case (s) 0,: y = 1; default: y = 0; endcase
endmodule
module doubled(input logic [1:0] s, output logic y);
  always_comb casez (s) 0,,2'b1?: y = 1; default: y = 0; endcase
endmodule
module gen_case #(parameter P = 1) (output logic y);
  case (P) 0, 1,: assign y = 1; default: assign y = 0; endcase
endmodule
module rs;
  initial randsequence(main)
    main : case (1) 0,: a; default: a; endcase;
    a : { $display("a"); };
  endsequence
endmodule
