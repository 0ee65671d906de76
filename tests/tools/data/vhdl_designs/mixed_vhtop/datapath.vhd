library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity datapath is
  generic (N : positive := 8; AW : positive := 4; USE_SUB : boolean := false);
  port (
    clk, rst : in std_logic;
    en       : in std_logic;
    a, b     : in std_logic_vector(N - 1 downto 0);
    addr     : in std_logic_vector(AW - 1 downto 0);
    res      : out std_logic_vector(N downto 0);
    rdata    : out std_logic_vector(N - 1 downto 0)
  );
end entity;

architecture struct of datapath is
  component dff_en is
    generic (WIDTH : integer := 1; RST_VAL : std_logic_vector := "0");
    port (clk, rst, en : in std_logic; d : in std_logic_vector(WIDTH - 1 downto 0);
          q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;
  component addsub is
    generic (N : integer := 8; SUB : integer := 0);
    port (a, b : in std_logic_vector(N - 1 downto 0); s : out std_logic_vector(N downto 0));
  end component;
  component ram_sp is
    generic (AW : integer := 4; DW : integer := 8; INIT_FILE : string := "");
    port (clk, we : in std_logic; addr : in std_logic_vector(AW - 1 downto 0);
          wd : in std_logic_vector(DW - 1 downto 0); rd : out std_logic_vector(DW - 1 downto 0));
  end component;
  function b2i(b : boolean) return integer is
  begin
    if b then return 1; else return 0; end if;
  end function;
  signal ra, rb : std_logic_vector(N - 1 downto 0);
  signal sum : std_logic_vector(N downto 0);
begin
  u_ra : dff_en generic map (WIDTH => N, RST_VAL => std_logic_vector(to_unsigned(0, N))) port map (clk, rst, en, a, ra);
  u_rb : dff_en generic map (WIDTH => N, RST_VAL => (N - 1 downto 0 => '1')) port map (clk => clk, rst => rst, en => en, d => b, q => rb);
  u_as : addsub generic map (N => N, SUB => b2i(USE_SUB)) port map (a => ra, b => rb, s => sum);
  u_mem : ram_sp generic map (AW => AW, DW => N, INIT_FILE => "none.hex")
    port map (clk => clk, we => en, addr => addr, wd => sum(N - 1 downto 0), rd => rdata);
  res <= sum;
end architecture;
