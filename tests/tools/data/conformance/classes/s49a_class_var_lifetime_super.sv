// Class properties declared with var and a lifetime, in either order with the class
// qualifiers, and members of the base class reached through this.super: in expressions,
// targets, a foreach array, event controls with and without parentheses and an event trigger.
class s49a_base;
  int x;
  static int count;
  int arr[3];
  event ev;
  function int get(); return x; endfunction
endclass

class s49a_derived extends s49a_base;
  var static int a;
  static var int b;
  protected var static int c;
  local var static logic [3:0] d = 4'h3;
  const var static int e = 5;
  static const var int f = 6;
  var static g;
  int x;
  function int sum();
    this.super.x = 1;
    sum = this.super.get() + this.super.x + super.x + this.x;
    this.super.count++;
    foreach (this.super.arr[i]) this.super.arr[i] = i;
  endfunction
  task wake();
    -> this.super.ev;
    @(this.super.ev) this.super.x = 0;
    @this.super.ev this.super.x = 1;
  endtask
endclass

module s49a_class_var_lifetime_super;
  s49a_derived h;
  int r;
  initial begin
    h = new;
    r = h.sum() + s49a_derived::a + s49a_derived::b + h.e + h.f;
  end
endmodule
