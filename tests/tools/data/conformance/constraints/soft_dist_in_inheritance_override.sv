// A derived class overriding a named constraint of its base, adding soft defaults the inline
// constraints then override, and a disable soft of an array's size.
class r44_sd_pkt;
  rand bit [7:0] len;
  rand byte data [];
  constraint c_len { len inside {[1:64]}; }
  constraint c_size { soft data.size() == len; }
endclass
class r44_sd_jumbo extends r44_sd_pkt;
  constraint c_len { len inside {[128:255]}; }
  constraint c_soft { soft len == 200; soft data.size() < 8; }
endclass
module r44_sd_top;
  r44_sd_jumbo j = new();
  r44_sd_pkt p;
  initial begin
    p = j;
    void'(p.randomize() with { disable soft len; data.size() == 4; len == 150; });
    j.c_soft.constraint_mode(0);
    void'(j.randomize());
  end
endmodule
