// Out-of-block methods of a parameterised class whose return type is the class's type
// parameter, a value parameter defaulting to the width of a type parameter, static and
// protected members with their const forms, and calls through specialised class scopes.
module cls_poobt_top;
  class cls_poobt_base #(type T = int, int N = $bits(T));
    T data [N];
    static int count;
    const static int LIMIT = 4;
    local const int id;
    protected static bit flag;
    typedef enum {IDLE, BUSY} state_e;
    state_e st = IDLE;
    function new(int id = 0);
      this.id = id;
      count++;
    endfunction
    extern virtual function T get(int i);
    extern static function int total();
    extern protected task tick(input int n = 1);
  endclass : cls_poobt_base
  function cls_poobt_base::T cls_poobt_base::get(int i);
    return data[i];
  endfunction
  function int cls_poobt_base::total();
    return count;
  endfunction
  task cls_poobt_base::tick(input int n = 1);
    repeat (n) #1;
  endtask
  typedef cls_poobt_base #(.T(shortint)) short_base_t;
  short_base_t bs;
  cls_poobt_base #(byte, 2) bb;
  int n;
  initial begin
    bs = new(3);
    bb = new;
    n = cls_poobt_base#(byte, 2)::total() + bb.total() + bs.get(0);
    if (bb.st == cls_poobt_base#(byte, 2)::IDLE) n++;
  end
endmodule
