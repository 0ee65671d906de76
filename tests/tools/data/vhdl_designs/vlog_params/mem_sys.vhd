library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mem_sys is
  generic (NAME : string := "boot"; ADDR_BITS : natural := 5; BANKS : positive := 2);
  port (clk, we : in std_logic; addr : in std_logic_vector(ADDR_BITS - 1 downto 0);
        din : in std_logic_vector(7 downto 0); dout : out std_logic_vector(8 * BANKS - 1 downto 0);
        tags : out std_logic_vector(16 * BANKS - 1 downto 0));
end entity;

architecture rtl of mem_sys is
  component bram_init
    generic (INIT_FILE : string := ""; MODE : string := "WRITE_FIRST"; FILL : std_logic_vector(7 downto 0) := x"A5";
             AW : integer := 6; MAGIC : std_logic_vector(31 downto 0) := (others => '0'));
    port (clk, we : in std_logic; addr : in std_logic_vector(AW - 1 downto 0); din : in std_logic_vector(7 downto 0);
          dout : out std_logic_vector(7 downto 0));
  end component;
  component tag_reg
    generic (TAG : std_logic_vector(15 downto 0) := x"FFFF"; NAME : string := "tag");
    port (clk : in std_logic; q : out std_logic_vector(15 downto 0));
  end component;
  type mode_names is array (0 to 1) of string(1 to 11);
  constant MODES : mode_names := ("WRITE_FIRST", "READ_FIRST ");
  type parity_t is (even, odd);
begin
  banks_g : for b in 0 to BANKS - 1 generate
    u_ram : bram_init
      generic map (INIT_FILE => NAME & "_" & integer'image(b) & ".mem",
                   MODE => MODES(b mod 2),
                   FILL => std_logic_vector(to_unsigned(16 * b + 1, 8)),
                   AW => ADDR_BITS,
                   MAGIC => x"CAFE" & std_logic_vector(to_unsigned(b, 16)))
      port map (clk => clk, we => we, addr => addr, din => din, dout => dout(8 * b + 7 downto 8 * b));
    u_tag : tag_reg
      generic map (TAG => std_logic_vector(to_unsigned(b + 10, 16)),
                   NAME => parity_t'image(parity_t'val(b mod 2)) & "_" & boolean'image(b = 0) & character'image('t'))
      port map (clk, tags(16 * b + 15 downto 16 * b));
  end generate;
end architecture;
