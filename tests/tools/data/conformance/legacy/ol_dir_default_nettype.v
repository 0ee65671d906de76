`default_nettype wand
module ol_dnt_wand (a, b, y);
  input a, b;
  output y;
  assign y = a;
  assign y = b;
endmodule
`default_nettype tri1
module ol_dnt_tri1 (p);
  input p;
endmodule
`default_nettype wor
module ol_dnt_wor;
  ol_dnt_tri1 u (floating);
endmodule
`default_nettype tri0
module ol_dnt_tri0;
endmodule
`default_nettype triand
module ol_dnt_triand;
endmodule
`default_nettype trior
module ol_dnt_trior;
endmodule
`default_nettype trireg
module ol_dnt_trireg;
endmodule
`default_nettype uwire
module ol_dnt_uwire;
endmodule
`default_nettype none
module ol_dnt_none (a, y);
  input wire a;
  output wire y;
  assign y = a;
endmodule
`default_nettype wire
module ol_dnt_wire;
  reg a;
  ol_dnt_none u (a, implicit_out);
  initial begin
    a = 1;
    #1 if (implicit_out !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
