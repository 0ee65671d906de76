// Local and protected members: a method reading the local members of another object of its
// own class, a subclass reaching protected members of its base and of another object of its
// own type, and a local static counter behind a static accessor.
package c46_acc_pkg;
  class account;
    local int balance;
    protected string owner;
    local static int n_accounts;
    function new(string owner, int balance);
      this.owner = owner;
      this.balance = balance;
      n_accounts++;
    endfunction
    function bit richer_than(account other);
      return balance > other.balance;
    endfunction
    function void transfer(account to, int amount);
      balance -= amount;
      to.balance += amount;
    endfunction
    static function int count();
      return n_accounts;
    endfunction
  endclass

  class joint extends account;
    function new(string a, string b);
      super.new({a, "&", b}, 0);
    endfunction
    function bit same_owner(joint other);
      return owner == other.owner;
    endfunction
  endclass
endpackage

module c46_acc_top;
  import c46_acc_pkg::*;
  account x = new("x", 10), y = new("y", 5);
  joint j = new("x", "y"), k = new("x", "y");
  initial begin
    x.transfer(y, 3);
    $display("%b %b %0d", x.richer_than(y), j.same_owner(k), account::count());
  end
endmodule
