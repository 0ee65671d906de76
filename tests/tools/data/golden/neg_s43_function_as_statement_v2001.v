// hdlx2: -m v2001 --var-usage
// Verilog enables tasks as statements; a function gives a value and is called in an
// expression only (SystemVerilog also calls it as a statement).
module fs_clean(input c, output reg q);
  function inv; input a; inv = ~a; endfunction
  task put; input a; q = a; endtask
  always @(posedge c) begin put(inv(q)); q = inv(q); $display("%b", inv(q)); end
endmodule

module fs_initial; reg r; function f; input a; f = a; endfunction initial f(1'b0); endmodule
module fs_always(input c); function f; input a; f = a; endfunction always @(posedge c) begin : b f(c); end endmodule
module fs_in_task; function f; input a; f = a; endfunction task t; f(1'b1); endtask endmodule
