// mode: v95
// Definition names and the names inside a module live apart: an instance, a port and a task
// may take the name of a module.
module ol_ns_inv (a, y);
  input a;
  output y;
  assign y = ~a;
endmodule
module ol_ns_mod (ol_ns_mod, ol_ns_inv);
  input ol_ns_mod;
  output ol_ns_inv;
  wire inner;
  ol_ns_inv ol_ns_inv_i (ol_ns_mod, inner);
  assign ol_ns_inv = inner;
endmodule
module ol_ns_top;
  reg a;
  wire y, ny;
  ol_ns_inv ol_ns_inv (a, y);
  ol_ns_mod ol_ns_mod (a, ny);
  task ol_ns_top;
    a = 1;
  endtask
  initial begin
    ol_ns_top;
    #1 if (y !== 0 || ny !== 0) $display("FAILED");
    else $display("PASSED");
  end
endmodule
