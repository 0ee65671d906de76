module dp_open;
  import "DPI-C" function void c_sum(input int v [], output int s);
  import "DPI-C" function void c_bits(input bit [7:0] b [], inout logic [3:0] l [][]);
  import "DPI-C" context function int c_scope();
  import "DPI-C" pure function int c_square(int x);
  import "DPI-C" function string c_name(input string s);
  import "DPI-C" function void c_struct(input byte unsigned u, input shortint s, input longint l);
  export "DPI-C" function sv_report;
  export "DPI-C" task sv_delay;
  function void sv_report(int code); $display("%0d", code); endfunction
  task sv_delay(int n); #(n); endtask
  int arr [4] = '{1, 2, 3, 4};
  int total;
  initial begin
    c_sum(arr, total);
    total = c_square(3) + c_scope();
  end
endmodule
