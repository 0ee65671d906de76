module import_export_forms_m;
  import "DPI-C" function int c_add(input int a, b);
  import "DPI-C" context task c_task(output int r);
  import "DPI-C" pure function real c_sqrt(real x);
  import "DPI-C" c_name = function void sv_name(input bit [31:0] v, output logic [7:0] o, inout byte b, input string s, input chandle h, input bit [3:0] arr[]);
  export "DPI-C" function sv_f;
  export "DPI-C" e_t = task sv_t;
  function int sv_f(int x); return x; endfunction
  task sv_t(); endtask
endmodule
