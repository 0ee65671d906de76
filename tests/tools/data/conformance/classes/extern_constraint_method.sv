// Methods and constraints declared extern and defined outside the class, with default arguments repeated.
module cl_extern_defs;
  class pkt_c;
    rand int len;
    extern constraint len_k;
    extern function int size(int extra = 0);
    extern task send();
    extern static function pkt_c make();
  endclass
  constraint pkt_c::len_k { len inside {[1:16]}; }
  function int pkt_c::size(int extra = 0); return len + extra; endfunction
  task pkt_c::send(); #1; endtask
  function pkt_c pkt_c::make(); make = new; endfunction
  pkt_c p;
  initial begin
    p = pkt_c::make();
    void'(p.randomize());
    p.send();
  end
endmodule
