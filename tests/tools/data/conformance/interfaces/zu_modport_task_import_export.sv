// Tasks and functions through modports: an interface method imported by name and by its
// prototype, and a function declared `extern` in the interface, exported through a
// modport and written in the module connected to that modport.
interface zu_mt_link;
  logic [7:0] last;
  extern function int crc(input logic [7:0] v);
  function automatic void put(input logic [7:0] v);
    last = v;
  endfunction
  task automatic pulse(input int n);
    repeat (n) #1;
  endtask
  modport user (import put, import task pulse(input int n), input last);
  modport maker (export function int crc(input logic [7:0] v), input last);
endinterface

module zu_mt_maker (zu_mt_link.maker m);
  function int m.crc(input logic [7:0] v);
    return v ^ m.last;
  endfunction
endmodule

module zu_mt_user (zu_mt_link.user u);
  initial begin
    u.put(8'h3C);
    u.pulse(2);
  end
endmodule

module zu_mt_top;
  zu_mt_link l ();
  zu_mt_maker mk (.m(l.maker));
  zu_mt_user us (.u(l.user));
  initial #5 $display("%0d", l.crc(8'h0F));
endmodule
