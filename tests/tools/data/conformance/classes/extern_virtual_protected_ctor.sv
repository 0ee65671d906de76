// extern virtual, extern protected and extern static methods defined out of the class, an
// extern constructor with default arguments and a local helper called from them.
module cls_extern_kinds;
  class account;
    local int balance;
    protected string owner;
    extern function new(string owner = "anon", int start = 0);
    extern virtual function int deposit(int amount);
    extern protected function bit valid(int amount);
    extern static function account open_default();
    extern local function void log(string what);
  endclass
  function account::new(string owner = "anon", int start = 0);
    this.owner = owner;
    balance = start;
  endfunction
  function int account::deposit(int amount);
    if (valid(amount)) balance += amount;
    log("deposit");
    return balance;
  endfunction
  function bit account::valid(int amount);
    return amount > 0;
  endfunction
  function account account::open_default();
    account a = new();
    return a;
  endfunction
  function void account::log(string what);
    $display("%s: %s %0d", owner, what, balance);
  endfunction
  account acc;
  initial begin
    acc = account::open_default();
    void'(acc.deposit(5));
  end
endmodule
