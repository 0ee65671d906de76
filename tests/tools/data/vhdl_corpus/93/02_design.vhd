-- Entities, architectures with every concurrent statement, and a configuration.
library ieee;
use ieee.std_logic_1164.all;
use work.defs.all;

entity adder is
  generic (n : positive := 4);
  port (a, b : in std_logic_vector(n - 1 downto 0);
        s : out std_logic_vector(n downto 0));
end entity adder;

architecture behaviour of adder is
begin
  s <= std_logic_vector(resize_to(a, n + 1)) when n > 0 else (others => '0');
end architecture behaviour;

library ieee;
use ieee.std_logic_1164.all;
use work.defs.all;

entity top is
  generic (depth : natural := 4; name : string := "top");
  port (clk, rst : in std_logic;
        d : in std_logic_vector(3 downto 0);
        q : out std_logic_vector(4 downto 0);
        io : inout std_logic;
        buf : buffer bit;
        lnk : linkage bit);
  constant half : natural := depth / 2;
  attribute keep of clk : signal is true;
begin
  check : assert depth > 0 report "depth must be positive" severity failure;
  passive : process (clk)
  begin
    if clk'event and clk = '1' then
      assert rst = '0' or rst = '1';
    end if;
  end process passive;
end entity top;

architecture rtl of top is
  component adder is
    generic (n : positive := 4);
    port (a, b : in std_logic_vector(n - 1 downto 0);
          s : out std_logic_vector(n downto 0));
  end component;
  signal sum : std_logic_vector(4 downto 0);
  signal count : integer range 0 to 15 := 0;
  signal state : state_t := idle;
  signal guarded_bus : resolved_bit bus;
  signal reg : resolved_bit register;
  signal vec : std_logic_vector(7 downto 0) := x"A5";
  signal bits : bit_vector(0 to 7) := b"1010_0101";
  signal octal : bit_vector(0 to 5) := o"17";
  for u1 : adder use entity work.adder(behaviour);
  disconnect guarded_bus : resolved_bit after 2 ns;
begin
  u1 : adder generic map (n => 4) port map (a => d, b => d, s => sum);
  u2 : entity work.adder(behaviour) generic map (4) port map (d, d, open);
  u3 : component adder port map (a => d, b => "0000", s => open);

  q <= sum;
  io <= 'Z';
  buf <= '1' after 1 ns, '0' after 2 ns;

  with state select
    vec <= x"00" when idle,
           x"0F" when load | run,
           x"FF" when others;

  q(0) <= transport d(0) after 1 ns;
  postponed assert count < 16 report "overflow";

  counting : process (clk, rst) is
    variable v : integer;
  begin
    if rst = '1' then
      count <= 0;
    elsif rising_edge(clk) then
      v := count;
      count <= (v + 1) mod 16;
    end if;
  end process counting;

  guarded_block : block (clk = '1' and not clk'stable) is
    generic (g : integer := 1);
    generic map (g => 2);
    port (p : in std_logic);
    port map (p => rst);
    signal local : std_logic;
  begin
    local <= guarded p;
    guarded_bus <= guarded reject 1 ns inertial p;
    reg <= guarded p;
  end block guarded_block;

  gen_for : for i in 0 to 3 generate
    signal t : std_logic;
  begin
    t <= d(i);
  end generate gen_for;

  gen_if : if depth > 2 generate
    flag <= true;
  end generate;

  call : swap_signals(io, io);

  machine : process
  begin
    wait until rising_edge(clk);
    case state is
      when idle => state <= load;
      when load => state <= run;
      when run | done => state <= idle;
    end case;
    wait on clk, rst until rst = '0' for 10 ns;
    wait for 5 ns;
    wait;
  end process machine;
end architecture rtl;

configuration top_config of top is
  for rtl
    for u3 : adder
      use entity work.adder(behaviour)
        generic map (n => 4);
    end for;
    for u1 : adder
      generic map (n => 4);
    end for;
    for gen_for(0)
    end for;
  end for;
end configuration top_config;
