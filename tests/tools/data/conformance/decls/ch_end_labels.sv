package end_labels_pk; endpackage : end_labels_pk
interface end_labels_ifx; logic w; modport mp(input w); endinterface : end_labels_ifx
class end_labels_cl; task t; endtask : t function void f; endfunction : f endclass : end_labels_cl
program end_labels_pg; endprogram : end_labels_pg
module end_labels_m; timeunit 1ns / 1ps; logic x; initial begin : blk fork : fk join : fk end : blk
  generate begin : gb end : gb endgenerate
  if (1) begin : gi end : gi
  covergroup cg; endgroup : cg
  property p; 1; endproperty : p
  sequence s; 1; endsequence : s
  clocking cb @(posedge x); endclocking : cb

endmodule : end_labels_m
checker end_labels_ck; endchecker : end_labels_ck
primitive end_labels_up(output o, input i); table 0 : 0; 1 : 1; endtable endprimitive : end_labels_up
config end_labels_cf; design end_labels_m; endconfig : end_labels_cf
