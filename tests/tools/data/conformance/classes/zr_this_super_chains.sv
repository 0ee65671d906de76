// this and super: members of the object and of the base through this, super, this.super
// chains into a member object, super.new with arguments, and a base method called from an
// override that a deeper class overrides again.
class zr_ts_base;
  int v;
  zr_ts_base peer;
  function new(int v = 0); this.v = v; endfunction
  virtual function int get(); return v; endfunction
endclass

class zr_ts_mid extends zr_ts_base;
  int v;
  function new(int a, int b);
    super.new(a);
    this.v = b;
    this.peer = new(b + 1);
  endfunction
  virtual function int get(); return super.get() + this.v + super.v + this.peer.v; endfunction
endclass

class zr_ts_top extends zr_ts_mid;
  function new(); super.new(1, 2); endfunction
  virtual function int get();
    int s = super.get();
    return s + this.peer.get() + super.peer.peer.v;
  endfunction
  function void bump(); this.peer.peer = this; super.v++; endfunction
endclass

module zr_ts_user;
  zr_ts_top t = new;
  zr_ts_base b;
  initial begin
    b = t;
    t.bump();
    $display("%0d", b.get());
  end
endmodule
