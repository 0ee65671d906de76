// Keywords are lower case: the same words in other cases name modules, instances, nets and
// variables, next to an escaped keyword used as a name.
module Zv_Kcn_Module;
  logic WIRE, Begin, End, INITIAL, Logic, \begin ;
  wire Assign = WIRE;
  initial begin
    Begin = End;
    INITIAL = Logic;
    \begin = 1;
  end
endmodule

module ZV_KCN_ENDMODULE;
  Zv_Kcn_Module Endmodule ();
  Zv_Kcn_Module MODULE ();
endmodule
